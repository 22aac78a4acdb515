#pragma once

#include <string>

#include "net/client/Callbacks.h"

/// The one place where the game's currencies are spent on goods: checks the price, asks the player and sends the
/// purchase. A player who is short is offered the top-up window instead. `done` may be empty; it runs only after a
/// purchase, when everything is booked, and can outlive its screen: wrap it in `whileAlive`.
class BuyHelper {
public:
    /// The goods id that stands for the random prop: its price is checked, and nothing is bought.
    static constexpr int kRandomPropGoodsId = 0;

    /// `done` gets the goods' `productId`. A message replaces both the question and the shortfall text.
    static void buyGoodsbyID(int goodsId, StatusCallback done, const std::string& message = {});

    /// Draws a prop for the current game mode. `done` gets its id.
    static void getRandomProp(StatusCallback done);

    /// The price of one random prop in gold, read anew from the downloaded settings.
    static int randomPropPrice();

private:
    /// Tells a player who cannot pay, and leaves the outcome in `_bRandomOK` and `priceMsg`.
    static void checkPrice(int currencyType, int price, const std::string& message);

    /// The price of the random prop that is being drawn.
    static inline int _nRandomPrice = 0;
    /// Whether the last check passed, and the question of the last one that did.
    static inline bool _bRandomOK = true;
    static inline std::string priceMsg;
};
