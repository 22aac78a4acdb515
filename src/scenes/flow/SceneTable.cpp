/*
 * Maps each scene id to a function that builds the scene, so that the switcher can make any of
 * them without knowing its class. One template supplies the makers and evens out the two forms of
 * `create`.
 */
#include "scenes/flow/SceneTable.h"

#include "play/scene/RSceneGamePlay.h"
#include "scenes/RSceneLoading.h"
#include "scenes/home/RSceneUserHome.h"
#include "scenes/hub/RSceneMain.h"
#include "scenes/modes/activity/RSceneActivityMode.h"
#include "scenes/modes/challenge/RSceneChallengeChapter.h"
#include "scenes/modes/challenge/RSceneChallengeMode.h"
#include "scenes/modes/free/RSceneFreeMode.h"
#include "scenes/modes/songs/RSceneStoryMode.h"
#include "scenes/results/score/RSceneScoreMark.h"
#include "scenes/start/RSceneLogo.h"
#include "scenes/start/welcome/RSceneWelcomePage.h"
#include "scenes/story/RSceneBeforeStory.h"
#include "scenes/story/RSceneStoryMark.h"

namespace {

// Gives every maker the one signature that the table stores. The `requires` test is settled at
// compile time for each scene: a `create` that accepts the game gets it, and the branch not taken
// is never instantiated.
template <class Scene>
engine::Ref<RScene> make(RGame* game) {
    if constexpr (requires { Scene::create(game); }) {
        return Scene::create(game);
    } else {
        return Scene::create();
    }
}

}  // namespace

// Built at the first call and shared afterwards. EScene_Appreciate has no entry, so a switch to it
// stops at the `contains` check of TransScene, before `at` could throw.
const SceneTable& gameScenes() {
    static const SceneTable kScenes = {
        {RScene::EScene_WelcomePage, make<RSceneWelcomePage>},

        {RScene::EScene_Main, make<RSceneMain>},

        {RScene::EScene_FreeMode, make<RSceneFreeMode>},

        {RScene::EScene_StoryMode, make<RSceneStoryMode>},

        {RScene::EScene_StoryMark, make<RSceneStoryMark>},

        {RScene::EScene_ScoreMark, make<RSceneScoreMark>},

        {RScene::EScene_ChallengeChapter, make<RSceneChallengeChapter>},

        {RScene::EScene_ChallengeMode, make<RSceneChallengeMode>},

        {RScene::EScene_UserHome, make<RSceneUserHome>},

        {RScene::EScene_ActivityMode, make<RSceneActivityMode>},

        {RScene::EScene_Loading, make<RSceneLoading>},

        {RScene::EScene_Logo, make<RSceneLogo>},

        {RScene::EScene_GamePlay, make<RSceneGamePlay>},

        {RScene::EScene_BeforeStory, make<RSceneBeforeStory>},
    };
    return kScenes;
}
