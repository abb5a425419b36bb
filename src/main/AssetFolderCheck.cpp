#include "main/AssetFolderCheck.h"

#include "engine/core/Assets.h"
#include "scenes/front/PolicyScene.h"

std::string checkAssetFolder() {
    for (const char* picture : PolicyScene::kPictures)
        if (engine::assetExists(picture)) return {};
    return "\"" + engine::assetRoot() + "\" is not the game's assets folder: it has no " + PolicyScene::kBackground +
           " (use --assets DIR)";
}
