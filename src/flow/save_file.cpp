#include "flow/save_file.h"

void LoadSaveFile() {}
void WriteSaveFile() {}
