/*
 * Hands control to GameMain and returns its result as exit code.
 */
#include "platform/app_shell.h"

int main() { return GameMain(); }
