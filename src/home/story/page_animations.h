#pragma once

#include "platform/animation/tween.h"

namespace roost {

class Graphic;

/// Slides a caption in from one side to where it was laid out, at every activation.
class HandleTextStory : public Component {
 protected:
  void BindBase(Binder& bind) override;

  /// How far from the middle it starts.
  float _outX = 1500;

 private:
  void OnCreate() override { _laidOut = GetNode().anchoredPosition; }
  void OnActivate() override;

  float _duration = 0.5;
  float _delayTime = 1;
  Ease _ease = Ease::Linear;
  bool _isLeft = false;
  Vec2 _laidOut;
  Tween _slide;
};

/// The same for a panel, whose layout may say how far away it starts.
class HandleShowStory : public HandleTextStory {
 private:
  void Bind(Binder& bind) override;
};

/// Fades its picture to full opacity at every activation.
class FadeIn : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  Ref<Graphic> _image;
  float _duration = 0.5;
};

}  // namespace roost
