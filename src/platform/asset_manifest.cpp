#include "platform/asset_manifest.h"

void LoadAllAssets() {}
