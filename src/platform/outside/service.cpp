/*
 * Gives the outside services a common way to answer late, in order, and with success or failure as
 * their mode and the network decide. `Answer` puts the result into the service's queue, and a
 * callback posted to the engine empties that queue as answers come due, posting itself again while
 * any remain. The queue exists only as long as such a callback does.
 */
#include "platform/outside/service.h"

#include <array>
#include <deque>
#include <memory>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/outside/network.h"

namespace roost::Outside {
namespace {

struct DueAnswer {
  std::int64_t askedInFrame;
  double dueAt;
  Action give;
};

using AnswerQueue = std::deque<DueAnswer>;

struct ServiceState {
  std::string_view name;
  ServiceMode mode = ServiceMode::Ok;
  /// Owned by the callback posted to the engine, so that it ends with the engine.
  std::weak_ptr<AnswerQueue> answers = {};
};

/// In the order of `Service`.
std::array<ServiceState, 14> services{{{"ads.mediated"},
                                       {"ads.direct"},
                                       {"analytics"},
                                       {"messaging"},
                                       {"remote"},
                                       {"attribution"},
                                       {"store"},
                                       {"backend"},
                                       {"social"},
                                       {"review"},
                                       {"notifications"},
                                       {"share"},
                                       {"vibration"},
                                       {"browser"}}};

// Relies on the table following the enum; `at` throws for a value outside it.
ServiceState& StateOf(Service service) { return services.at(static_cast<std::size_t>(service)); }

// The frame check keeps an answer without delay from running in the frame that asked for it.
bool IsDue(const DueAnswer& answer) {
  return answer.askedInFrame != Time::Frame() && answer.dueAt <= Time::RealNow();
}

void AnswerNextFrame(ServiceState& state, std::shared_ptr<AnswerQueue> queue) {
  state.answers = queue;
  Engine::Post([&state, queue] {
    while (!queue->empty() && IsDue(queue->front())) {
      // Taken off the queue before it runs, as it may ask the same service again and so add to the
      // queue.
      const Action give = std::move(queue->front().give);
      queue->pop_front();
      Call(give);
    }
    // This callback still holds the queue, so without the reset a later `Answer` could add to a
    // queue that nobody empties any more.
    state.answers.reset();
    if (!queue->empty()) AnswerNextFrame(state, queue);
  });
}

}  // namespace

std::string_view NameOf(Service service) { return StateOf(service).name; }

void SetMode(Service service, ServiceMode mode) { StateOf(service).mode = mode; }

bool SetMode(std::string_view name, ServiceMode mode) {
  bool known = false;
  for (ServiceState& state : services) {
    // "ads.mediated" gives "ads"; a name without a dot is its own family.
    const std::string_view family = state.name.substr(0, state.name.find('.'));
    if (name != state.name && name != family) continue;
    state.mode = mode;
    known = true;
  }
  return known;
}

bool IsWorking(Service service, Needs needs) {
  return StateOf(service).mode != ServiceMode::Fail &&
         (needs == Needs::Nothing || Network::IsReachable());
}

void Answer(Service service, std::function<void(bool)> answer, Needs needs) {
  ServiceState& state = StateOf(service);
  // Expired means that no callback is pending, so a new queue and callback are started.
  if (state.answers.expired()) AnswerNextFrame(state, std::make_shared<AnswerQueue>());
  const double delay = state.mode == ServiceMode::Slow ? kSlowSeconds : 0;
  // The outcome and the delay are settled now, so a later change of mode does not alter them. Only
  // the front of the queue is tested, so a slow answer also holds back quicker ones asked after
  // it.
  state.answers.lock()->push_back(
      {Time::Frame(), Time::RealNow() + delay,
       [answer, succeeded = IsWorking(service, needs)] { Call(answer, succeeded); }});
}

}  // namespace roost::Outside
