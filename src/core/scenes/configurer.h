#pragma once

#include "engine/base/record.h"

namespace popcove {

// The game's tuning values, reached through Global::pConfigurer. Levels are compared with the player's best level.
struct Configurer {
  // Lucky wheel. Despite their names, the first counts the day's free spins and the second the spins for a video.
  int nTurntableAdNum = 0;
  int nTurntableFreeNum = 0;
  int nTurntableCondition = 0;  // shown above this level

  // Piggy bank
  int nPigCondition = 0;      // fed and offered above this level
  int nPigGetGold = 0;        // for each win
  int nPigMixGoldReward = 0;  // the least it can be bought with
  int nPigMaxGoldReward = 0;

  // Advertising
  int nBannerLevel = 0;                 // shown above this level
  int nInterstitiaLevel = 0;            // shown above this level
  int nInterstitialTime = 0;            // seconds between two
  int nInterstitialUnfocusTime = 0;     // seconds away that bring one on return
  int nShowRemoveADByInterstitial = 0;  // interstitials between two offers to remove them
  int nShowRemoveADCount = 0;           // such offers in one run

  // Extra moves
  int nBuyMovesNeedGold = 0;
  int nPreFailedBuyMoves = 0;
  int npreFailedAdMoves = 0;
  int nPreFailedBuyBaseGold = 0;

  // The win panel's gift of gold
  int nGetGoldLevelCondition = 0;   // wins count above this level
  int nGetGoldLevelBaseNumber = 0;  // wins to the first gift; each later one takes one more
  int nGetGoldCount = 0;

  // Gold for videos
  int nGetFreeGoldDailyCount = 0;
  int nGetFreeAdGoldTimes = 0;  // a day, after failed levels and in the shop
  int nGetFreeAdGold = 0;

  // Other unlocks
  int nSignInCondition = 0;        // from this level
  int nAncientUnlockLevel = 0;     // from this level
  int nDontGiveUpUnlockLevel = 0;  // from this level
  int nShowRandomItemLevel = 0;    // above this level

  // Accepted in the table, but no feature is tuned by them.
  int nMaxMapNum = 0;
  int nGiftCondition = 0;
  int nStoreCondition = 0;
  int nThemeCondition = 0;
  int nRateCondition = 0;
  int nDailyCondition = 0;
  int nGetFreeGold = 0;
  double nOutputCoolingTime = 0;
  double nGiftExiTime = 0;
  double nTurntableAdCooolingTime = 0;

  JSON_FIELDS(nTurntableAdNum, nTurntableFreeNum, nTurntableCondition, nPigCondition, nPigGetGold, nPigMixGoldReward,
              nPigMaxGoldReward, nBannerLevel, nInterstitiaLevel, nInterstitialTime, nInterstitialUnfocusTime,
              nShowRemoveADByInterstitial, nShowRemoveADCount, nBuyMovesNeedGold, nPreFailedBuyMoves, npreFailedAdMoves,
              nPreFailedBuyBaseGold, nGetGoldLevelCondition, nGetGoldLevelBaseNumber, nGetGoldCount,
              nGetFreeGoldDailyCount, nGetFreeAdGoldTimes, nGetFreeAdGold, nSignInCondition, nAncientUnlockLevel,
              nDontGiveUpUnlockLevel, nShowRandomItemLevel, nMaxMapNum, nGiftCondition, nStoreCondition,
              nThemeCondition, nRateCondition, nDailyCondition, nGetFreeGold, nOutputCoolingTime, nGiftExiTime,
              nTurntableAdCooolingTime)
};

}  // namespace popcove
