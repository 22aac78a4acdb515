/*
 * Holds the album catalogue by id beside a plain list of owned ids, and joins the two on request
 * into maps of owned and missing albums.
 */
#pragma once

#include "model/MusicRecords.h"
#include "net/stores/Store.h"

/// The albums of the shop, and the ids of those the player owns.
class AlbumCache : public Store<AlbumCache> {
public:
    void setAlbums(const std::vector<model::Album>& albums) { store::mergeById(_albums, albums); }
    IdMap<model::Album>* getAlbums() { return &_albums; }
    /// Index lookup.
    model::Album getAlbumById(int id) { return _albums[id]; }

    void setUserAlbums(std::vector<int> ids) {
        _ownedIds = std::move(ids);
        // Set for an empty list too, which tells a player without albums from one whose list has
        // not been stored.
        _userAlbumInit = true;
    }
    std::vector<int>* getUserAlbums() { return &_ownedIds; }
    bool isUserAlbumInit() const { return _userAlbumInit; }
    IdMap<model::Album> getAlbumsUserHave() const { return store::copyListed(_albums, _ownedIds); }
    IdMap<model::Album> getAlbumsUserNotHave() const { return store::copyUnlisted(_albums, _ownedIds); }

private:
    IdMap<model::Album> _albums;
    std::vector<int> _ownedIds;
    bool _userAlbumInit = false;
};
