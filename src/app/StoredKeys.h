#pragma once
// Every key the game keeps in the settings store.
namespace keys {

constexpr const char* kMusic = "musicstaticesss";  // bool, default true: the master sound switch
constexpr const char* kMapNumber = "NUMSCEBE";     // int, default 1: 0 home .. 4 cosmetics shop
constexpr const char* kState = "state";            // int: 0 plain outfit, 1 shirt and trousers, 2 dress
constexpr const char* kShirt = "idao";             // int, default 1: "character/ao_%i.png"
constexpr const char* kDress = "idvay";            // int, default 1: "character/vay_%i.png"
constexpr const char* kTrousers = "idquan";        // int, default 1: "character/quan_%i.png"
constexpr const char* kShoes = "idgiay";           // int, default 1: "character/giay_%i.png"
constexpr const char* kBag = "idtui";              // int, default 1: "character/tui_%i.png"

}  // namespace keys
