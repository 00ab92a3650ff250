// The stage-file writer of the data generator, compiled into the stage tests: the tests build their
// fixture stages with the same code that builds the game's stages.
#include "../../tools/datagen/stage_writer.cpp"
