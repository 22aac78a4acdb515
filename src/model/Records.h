#pragma once

// Every record. Headers should prefer RecordsFwd.h or the one domain they need.
#include "model/Enums.h"
#include "model/ItemRecords.h"
#include "model/MailRecords.h"
#include "model/ModeRecords.h"
#include "model/MusicRecords.h"
#include "model/RankingRecords.h"
#include "model/RecordsFwd.h"
#include "model/ResultRecords.h"
#include "model/RewardRecords.h"
#include "model/ShopRecords.h"
#include "model/UserRecords.h"
