// The yardstick of the start-up benchmark: a program that does nothing, linked to the same libraries as the
// game, so that what it costs to start is what loading them costs.
#include "platform/clock.h"

int main(int argc, char**) { return argc > 99 ? int(win::timeGetTime()) : 0; }
