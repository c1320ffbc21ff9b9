#include "app/game.h"

int main() { roost::StartGame(); }
