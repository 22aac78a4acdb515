#pragma once

#include <cstdint>

#include "server/Player.h"

namespace server {

struct Catalogues;
struct SamplePlayer;

/// A player with that record, the story's songs and his starting mails.
Player makePlayer(const model::User& user, std::int64_t nowMs, const Catalogues& catalogues);

/// A player with a past, who last logged in yesterday and needs no guide.
Player makeSamplePlayer(const SamplePlayer& sample, std::int64_t nowMs, const Catalogues& catalogues);

}  // namespace server
