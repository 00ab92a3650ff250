// The engine objects the game creates and destroys but does not use for anything here: input, music,
// character input, file pack and Ogg Vorbis player. Their events have no reader on this system (no IME,
// no MCI music), so they are taken and dropped.
#include "engine/exports.h"
#include "engine/trace.h"

namespace {

struct InputObject {
  int keyIndex = 0;  // the keyboard's place among the input devices
  int joyIndex = 0;  // the first joystick's place
};
struct MusicObject {};
struct CharObject {};
struct FilePackObject {
  int flags = 0;
};
struct OggVorbisObject {
  int flags = 0;
};

template <typename Object>
void Construct(void** handle, const char* entry, Object* object) {
  if (!handle) {
    delete object;
    return;
  }
  *handle = object;
  engine::Trace(entry);
}

template <typename Object>
void Destroy(void** handle, const char* entry) {
  if (!handle || !*handle) return;
  engine::Trace(entry);
  delete static_cast<Object*>(*handle);
  *handle = nullptr;
}

}  // namespace

OSTEVRAN_EXPORT void OstevranInputConstructor(void** handle) {
  Construct(handle, "OstevranInputConstructor", new InputObject);
}
OSTEVRAN_EXPORT void OstevranInputDestructor(void** handle) { Destroy<InputObject>(handle, "OstevranInputDestructor"); }

OSTEVRAN_EXPORT int OstevranInputGetKeyIndex(void* input) {
  engine::Trace("OstevranInputGetKeyIndex");
  return input ? static_cast<InputObject*>(input)->keyIndex : 0;
}

OSTEVRAN_EXPORT int OstevranInputGetJoyIndex(void* input) {
  engine::Trace("OstevranInputGetJoyIndex");
  return input ? static_cast<InputObject*>(input)->joyIndex : 0;
}

OSTEVRAN_EXPORT void OstevranMusicConstructor(void** handle) {
  Construct(handle, "OstevranMusicConstructor", new MusicObject);
}
OSTEVRAN_EXPORT void OstevranMusicDestructor(void** handle) { Destroy<MusicObject>(handle, "OstevranMusicDestructor"); }
OSTEVRAN_EXPORT void OstevranMusicEventPlayMCI(void*, win::HWND, win::WPARAM) {}

OSTEVRAN_EXPORT void OstevranCharConstructor(void** handle) {
  Construct(handle, "OstevranCharConstructor", new CharObject);
}
OSTEVRAN_EXPORT void OstevranCharDestructor(void** handle) { Destroy<CharObject>(handle, "OstevranCharDestructor"); }
OSTEVRAN_EXPORT void OstevranCharEventChar(void*, win::WPARAM, win::LPARAM) {}
OSTEVRAN_EXPORT void OstevranCharEventImeEndComposition(void*, win::HWND) {}
OSTEVRAN_EXPORT void OstevranCharEventImeNotify(void*) {}

OSTEVRAN_EXPORT void OstevranFilePackConstructor(void** handle, int flags) {
  Construct(handle, "OstevranFilePackConstructor", new FilePackObject{flags});
}
OSTEVRAN_EXPORT void OstevranFilePackDestructor(void** handle) {
  Destroy<FilePackObject>(handle, "OstevranFilePackDestructor");
}

OSTEVRAN_EXPORT void OstevranOggVorbisConstructor(void** handle, int flags) {
  Construct(handle, "OstevranOggVorbisConstructor", new OggVorbisObject{flags});
}
OSTEVRAN_EXPORT void OstevranOggVorbisDestructor(void** handle) {
  Destroy<OggVorbisObject>(handle, "OstevranOggVorbisDestructor");
}
