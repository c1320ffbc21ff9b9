#pragma once

#include "economy/rewards/chests/process_claim_coin.h"
#include "framework/popups/singleton_popup.h"
#include "platform/ui/label.h"

namespace roost {

/// After a social login that found progress on the server: the device's progress beside the
/// server's, and the player keeps one of them. Nothing is written over the server's copy unless
/// the player says so, or its answer shows that it holds no progress.
class PopupAcount : public SingletonPopup<PopupAcount> {
 public:
  void Show() { SingletonPopup::Show(); }
  void ShowSample() override;
  void InitData();
  /// Takes the server's progress.
  void AcceptGetData();
  /// Keeps the device's.
  void DontAcceptGetData();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { Run(WaitLoadData()); }
  Steps WaitLoadData();

  Ref<Node> _loadingObj;
  Ref<Node> _tableInforObj;
  Ref<Label> _totalScoreDevice_text;
  Ref<Label> _highLevelDevice_Text;
  Ref<Label> _totalCoinDevice_Text;
  Ref<ProcessClaimCoin> _processDevice;
  Ref<Label> _totalScoreServer_Text;
  Ref<Label> _highLevelServer_Text;
  Ref<Label> _totalCoinServer_Text;
  Ref<ProcessClaimCoin> _processServer;
  bool _isSample = false;
};

}  // namespace roost
