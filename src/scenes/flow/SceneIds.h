#pragma once

/// The scene ids, spelled `RScene::EScene_...`. They stand apart so that naming a scene needs no engine header.
struct SceneIds {
    enum EScene : int {
        EScene_WelcomePage = 0,
        EScene_Main = 1,
        EScene_FreeMode = 3,
        EScene_StoryMode = 4,
        EScene_StoryMark = 5,
        EScene_ScoreMark = 6,
        EScene_ChallengeChapter = 7,
        EScene_ChallengeMode = 8,
        EScene_UserHome = 9,
        EScene_ActivityMode = 10,
        /// A page of the main hub that has no scene of its own.
        EScene_Appreciate = 11,
        EScene_Loading = 12,
        EScene_Logo = 13,
        EScene_GamePlay = 15,
        EScene_BeforeStory = 18,
    };
};
