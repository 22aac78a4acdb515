#pragma once

#include <string>

#include "net/client/Callbacks.h"

class FileWork;
class RGame;
class RemoterServers;

/// The second stage of the synchronisation: deletes the kept catalogues that the server has changed, and fills every
/// store from its kept file or from the server. Whatever fails is asked for again once the player has seen the error.
class CatalogueSync {
public:
    using Getter = bool (RemoterServers::*)(StatusCallback, FailureCallback);

    CatalogueSync(RGame& game, FileWork& fileWork) : _game(game), _fileWork(fileWork) {}

    void start();
    bool isDone() const { return _listHandled && _pendingCatalogues == 0; }

private:
    void handleList(const std::string& json);
    void getCatalogues();
    void getCatalogue(Getter getter);
    void getLevelTable();

    RGame& _game;
    FileWork& _fileWork;
    int _pendingCatalogues = 0;
    bool _listHandled = false;
};
