/*
 * Gets the ribbons' shader program through the engine's program cache, which is keyed to this
 * class's load call.
 */
#include "play/effects/mesh/CGLProgramWithUnifos.h"

engine::Program* CGLProgramWithUnifos::getTailEffect() {
    return engine::ProgramCache::getInstance().load<CGLProgramWithUnifos>("shaders/tailEffect.vsh",
                                                                          "shaders/tailEffect.fsh");
}
