/*
 * Makes each kind of message box and hands it out by its common base, so that callers needn't know
 * the classes. Kinds that share a class are told apart by the method that prepares them; the
 * others have a single init(). Only the multi box is returned as its own type.
 */
#include "ui/boxes/RLayerPop.h"

#include "ui/boxes/RLayerPopAwardMB.h"
#include "ui/boxes/RLayerPopHintMB.h"
#include "ui/boxes/RLayerPopMultiMB.h"
#include "ui/boxes/TextBoxes.h"

namespace {

// Box is deduced from the method pointer, as the class that declares the method. Arguments are
// deduced from both the method and the values, so their types must match exactly: a plain int
// would not pass for a PopSize.
template <class Box, class... Arguments>
engine::Ref<RLayerPop> prepared(void (Box::*prepare)(Arguments...), Arguments... arguments) {
    auto box = engine::makeRef<Box>();
    (*box.*prepare)(arguments...);
    return box;
}

}  // namespace

engine::Ref<RLayerPop> RLayerPop::createNotice(PopSize size) {
    return prepared(&RLayerPopCommonMB::initForNotice, size);
}

engine::Ref<RLayerPop> RLayerPop::createChoice(PopSize size) {
    return prepared(&RLayerPopCommonMB::initForChoice, size);
}

engine::Ref<RLayerPop> RLayerPop::createConfirm(PopSize size) {
    return prepared(&RLayerPopConfirmMB::initForConfirm, size);
}

engine::Ref<RLayerPop> RLayerPop::createInput() {
    return prepared(&RLayerPopCommonMB::initForInput);
}

engine::Ref<RLayerPop> RLayerPop::createHttpError() {
    return prepared(&RLayerPopCommonMB::initForHttpError);
}

engine::Ref<RLayerPop> RLayerPop::createAward() {
    return engine::makeInitialised<RLayerPopAwardMB>();
}

engine::Ref<RLayerPop> RLayerPop::createHint() {
    return engine::makeInitialised<RLayerPopHintMB>();
}

engine::Ref<RLayerPop> RLayerPop::createReward() {
    return engine::makeInitialised<RLayerPopRewardMB>();
}

engine::Ref<RLayerPopMultiMB> RLayerPop::createMulti() {
    return engine::makeInitialised<RLayerPopMultiMB>();
}
