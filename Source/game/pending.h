// What the game object needs of classes that other subsystems are still building. Each function here
// has a stand-in body in pending.cpp until its class exists; the subsystem that brings the class
// replaces the body (and removes the stand-in).
#pragma once
#include <cstddef>

class Speech;
class SpeakChara;
class Family;
class Party;

// The number of texts of a dialogue store (one per line of its file).
size_t SpeechLineCount(const Speech* speech);
// Deleting the objects that the return to the title deletes.
void DestroyBalloon(SpeakChara* balloon);
void DestroyFamily(Family* family);
void DestroyParty(Party* party);
