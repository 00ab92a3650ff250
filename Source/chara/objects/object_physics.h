// The parts of an object's physics step: the aim rules the flights share, the rules of the flight
// states and the rules by kind. Each works on the object's own record.
#pragma once
#include "chara/status.h"

namespace objects {

// Height above the ground, or above the water the object floats on.
inline double Height(const Status& s) { return s.z - s.topographyZ - s.floatZ; }
inline bool Grounded(const Status& s) { return Height(s) <= 0.0001; }
// All three aim coordinates exactly 0: no aim point.
inline bool NoAim(const Status& s) { return s.footX == 0 && s.footY == 0 && s.footZ == 0; }
// A speed v along the way the object faces (an object goes toward +x at facing 0).
inline double Toward(const Status& s, double v) { return s.facing == 0 ? v : -v; }
// part × v / whole, or 0 when the object is already where it heads (whole is 0).
inline double Share(double part, double v, double whole) { return whole == 0 ? 0 : part * v / whole; }

// The aim rules: each heads for the aim point at speed v, measured as a sum of absolute components.
void FloorAim(Status& s, double v);         // across and in depth
void ForwardFloorAim(Status& s, double v);  // the same, never turning back across
void SpaceAim(Status& s, double v, double lift);   // to lift above the aim point, in all three axes
void RisingAim(Status& s, double v, double lift);  // across (forward only) and in height

// The rule of a flight state; false when the state has none of its own.
bool FlightState(Status& s);
bool LateFlightState(Status& s);
// The rules by kind for every other state; an unknown kind changes nothing.
void KindStep(Status& s);

}  // namespace objects
