// The stage-file writer of the data generator, compiled into the chara tests for the stages of the
// tests where boxes meet the terrain.
#include "../../tools/datagen/stage_writer.cpp"
