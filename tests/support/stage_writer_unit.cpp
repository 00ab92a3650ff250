// The stage-file writer of the data generator, compiled into the test helpers: the test world builds
// its stages with the same code that builds the game's stages.
#include "../../tools/datagen/stage_writer.cpp"
