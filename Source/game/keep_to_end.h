// Objects that the game object makes at start and that live until the process ends (input records,
// picture holders, painters, dialogue stores, catalogues, the shared colour tables, the back buffer).
// They are remembered here, so that they stay reachable after the game object is gone.
#pragma once

void KeepToEnd(const void* object);

template <class T>
T* KeptToEnd(T* object) {
  KeepToEnd(object);
  return object;
}
