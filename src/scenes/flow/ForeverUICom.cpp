/*
 * Builds the shared boxes once, in the constructor, and hands the busy calls on to the overlay.
 */
#include "scenes/flow/ForeverUICom.h"

#include "scenes/flow/CommunicatingUI.h"

namespace {

// The getters use a PopSize value as the index, so the boxes must stand here in the order of those
// values.
auto inEverySize(engine::Ref<RLayerPop> (*create)(PopSize)) {
    return std::array{create(PopSize_Normal), create(PopSize_Mid), create(PopSize_Min)};
}

}  // namespace

std::shared_ptr<ForeverUICom> ForeverUICom::create(RGame* game) {
    return std::make_shared<ForeverUICom>(game);
}

ForeverUICom::ForeverUICom(RGame* game)
    : _communicating(std::make_unique<CommunicatingUI>(game)),
      _notices(inEverySize(RLayerPop::createNotice)),
      _choices(inEverySize(RLayerPop::createChoice)),
      _confirms(inEverySize(RLayerPop::createConfirm)),
      _httpError(RLayerPop::createHttpError()),
      _input(RLayerPop::createInput()),
      _award(RLayerPop::createAward()),
      _hint(RLayerPop::createHint()) {}

// Defined here because destroying the unique_ptr needs the whole CommunicatingUI, which the header
// only declares.
ForeverUICom::~ForeverUICom() = default;

void ForeverUICom::showCommunicatingAnim() {
    _communicating->show();
}

void ForeverUICom::removeCommunicatingAnim() {
    _communicating->remove();
}

bool ForeverUICom::isCommunicating() const {
    return _communicating->isBusy();
}
