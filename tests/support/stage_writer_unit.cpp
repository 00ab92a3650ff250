// The stage-file writer of the data generator, compiled into the test helpers: the test world builds
// its stages with the same code that builds the game's stages, and the builder draws the same pictures
// (the town's buildings, in the game palette's colours).
#include "../../tools/datagen/stage_writer.cpp"
#include "../../tools/datagen/building_art.cpp"
#include "../../tools/datagen/palette.cpp"
