#include "view/info_panel.h"

void DrawInfoPanel() {}
