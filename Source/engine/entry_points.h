// The engine library's entry points: their names in the fixed order in which the binding looks them up,
// and the types of the 48 that the game calls. CALLED marks those 48; STUB marks the entries that exist
// only so that the set is complete (the library answers them with 0). The build reads this list to
// write the library's version script, so keep one entry a line.
#pragma once
#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/window.h"

namespace d3d {
// Declared only, so the signatures can name `d3d::Device*` without the device's definition; a
// pointer to an incomplete type is enough for a function pointer type.
class Device;
}

// An X-macro: the caller passes one macro for called entries and one for stubs, and each line
// expands to one of them with the bare name. Both arrays below expand this same list, so position
// i in each describes the same entry, and that position is the entry's index. Inserting, removing
// or moving a line shifts the index of every later entry, and with it each `k<name>` constant.
// Turning a STUB into CALLED needs a matching line in OSTEVRAN_CALLED_SIGNATURES, or the count
// check at the end fails. Every line but the last ends in a backslash.
#define OSTEVRAN_ENTRY_POINTS(CALLED, STUB) \
  STUB(OstevranAlpha2DConstructor) \
  STUB(OstevranAlpha2DConstructor2) \
  STUB(OstevranAlpha2DDestructor) \
  STUB(OstevranAlpha2DInit) \
  STUB(OstevranAlpha2DDraw) \
  STUB(OstevranAlpha3DConstructor) \
  STUB(OstevranAlpha3DConstructor2) \
  STUB(OstevranAlpha3DDestructor) \
  STUB(OstevranAlpha3DInit) \
  STUB(OstevranAlpha3DDraw) \
  STUB(OstevranCameraConstructor) \
  STUB(OstevranCameraConstructor2) \
  STUB(OstevranCameraInit) \
  STUB(OstevranCameraView) \
  STUB(OstevranCameraProjection) \
  STUB(OstevranCameraSetViewport) \
  STUB(OstevranCameraSetViewport2) \
  CALLED(OstevranErrorConstructor) \
  CALLED(OstevranErrorDestructor) \
  CALLED(OstevranErrorMessageBox) \
  CALLED(OstevranErrorSetFileLine) \
  STUB(OstevranErrorSetMsgVaList) \
  CALLED(OstevranErrorSetErrMsgVaList) \
  STUB(OstevranErrorSetErrMsg2) \
  STUB(OstevranErrorSetMsgApiVaList) \
  STUB(OstevranErrorSetErrMsgApiVaList) \
  STUB(OstevranErrorSetMsgDXVaList) \
  STUB(OstevranErrorSetErrMsgDXVaList) \
  CALLED(OstevranErrorIsString) \
  CALLED(OstevranFormatConstructor) \
  CALLED(OstevranFormatDestructor) \
  CALLED(OstevranFormatInit) \
  STUB(OstevranFormatInitRender) \
  CALLED(OstevranFormatRelease) \
  STUB(OstevranFormatDrawCaption) \
  CALLED(OstevranFormatSleep) \
  CALLED(OstevranFormatEventClose) \
  CALLED(OstevranFormatEventIsActive) \
  CALLED(OstevranFormatEventResolution) \
  CALLED(OstevranFormatSetDesktopRect) \
  STUB(OstevranFormatChangeBackBufferFormat) \
  STUB(OstevranFormatChangeModeOrResolution) \
  STUB(OstevranFormatPostMessage_ChangeMode) \
  STUB(OstevranFormatPostMessage_ChangeResolution) \
  STUB(OstevranFormatPostMessage_ChangeResolution2) \
  STUB(OstevranFormatGetChangeResolution) \
  CALLED(OstevranFormatGetFlags) \
  CALLED(OstevranFormatIsWindowed) \
  STUB(OstevranFormatGet_pWindowed) \
  CALLED(OstevranFormatIsActive) \
  STUB(OstevranFormatGetHINSTANCE) \
  CALLED(OstevranFormatGetHWND) \
  CALLED(OstevranFormatSetFPS) \
  CALLED(OstevranFormatGetFlameTime) \
  STUB(OstevranFormatGetLPDIRECT3D9) \
  CALLED(OstevranFormatGetLPDIRECT3DDEVICE9) \
  STUB(OstevranFormatGet_pPresentParams) \
  STUB(OstevranFormatIsActiveSound) \
  STUB(OstevranFormatSetActiveSound) \
  STUB(OstevranFormatGet_pInformation) \
  CALLED(OstevranFormatGet_pConfig) \
  STUB(OstevranFormatIsReadConfigFile) \
  CALLED(OstevranFormatCaptureScreen) \
  STUB(OstevranFormatCaptureScreen2) \
  STUB(OstevranFormatGetHACCEL) \
  CALLED(OstevranFormatTrackPopupMenu) \
  STUB(OstevranFormatConfigConstructor) \
  STUB(OstevranFormatConfigDestructor) \
  CALLED(OstevranFormatConfigSetKeyAndJoy) \
  STUB(OstevranFormatConfigIsWindowed) \
  STUB(OstevranFormatConfigGetWidth) \
  STUB(OstevranFormatConfigGetHeight) \
  STUB(OstevranFormatConfigIsActiveSound) \
  STUB(OstevranFormatConfigGetKeyboard) \
  STUB(OstevranFormatConfigGetJoystick) \
  CALLED(OstevranFilePackConstructor) \
  CALLED(OstevranFilePackDestructor) \
  STUB(OstevranFilePackRead) \
  STUB(OstevranFilePackBegin) \
  STUB(OstevranFilePackEnd) \
  STUB(OstevranFilePackGet_pcData) \
  STUB(OstevranFilePackGetFileLength) \
  STUB(OstevranInputMouseGetXValueDirect) \
  STUB(OstevranInputMouseGetYValueDirect) \
  STUB(OstevranInputMouseGetZValueDirect) \
  STUB(OstevranInputMouseIsLeftDirect) \
  STUB(OstevranInputMouseIsRightDirect) \
  STUB(OstevranInputMouseIsMiddleDirect) \
  STUB(OstevranInputMouseGetXValueBuffering) \
  STUB(OstevranInputMouseGetYValueBuffering) \
  STUB(OstevranInputMouseGetZValueBuffering) \
  STUB(OstevranInputMouseIsLeftPush) \
  STUB(OstevranInputMouseIsRightPush) \
  STUB(OstevranInputMouseIsMiddlePush) \
  STUB(OstevranInputMouseIsLeftPull) \
  STUB(OstevranInputMouseIsRightPull) \
  STUB(OstevranInputMouseIsMiddlePull) \
  STUB(OstevranInputMouseGetCursorPos) \
  STUB(OstevranInputMouseGetCursorPos2) \
  STUB(OstevranInputMouseSetCursorPos) \
  STUB(OstevranInputMouseSetCursorPos2) \
  CALLED(OstevranInputConstructor) \
  CALLED(OstevranInputDestructor) \
  STUB(OstevranInputInit) \
  STUB(OstevranInputSetConfig) \
  STUB(OstevranInputSetConfig2) \
  STUB(OstevranInputDetect) \
  STUB(OstevranInputEventActive) \
  STUB(OstevranInputGetJoystickCount) \
  STUB(OstevranInputGetPlayerCount) \
  CALLED(OstevranInputGetKeyIndex) \
  CALLED(OstevranInputGetJoyIndex) \
  STUB(OstevranInputGetXPosDirect) \
  STUB(OstevranInputGetYPosDirect) \
  STUB(OstevranInputIsKeyDirect) \
  STUB(OstevranInputIsDownPush) \
  STUB(OstevranInputIsLeftPush) \
  STUB(OstevranInputIsRightPush) \
  STUB(OstevranInputIsUpPush) \
  STUB(OstevranInputIsKeyPush) \
  STUB(OstevranInputIsDownPull) \
  STUB(OstevranInputIsLeftPull) \
  STUB(OstevranInputIsRightPull) \
  STUB(OstevranInputIsUpPull) \
  STUB(OstevranInputIsKeyPull) \
  CALLED(OstevranMusicConstructor) \
  CALLED(OstevranMusicDestructor) \
  STUB(OstevranMusicInit) \
  STUB(OstevranMusicRelease) \
  STUB(OstevranMusicReadMCI) \
  STUB(OstevranMusicReadWav) \
  STUB(OstevranMusicSetMasterVolume) \
  STUB(OstevranMusicGetMasterVolume) \
  STUB(OstevranMusicEventActive) \
  STUB(OstevranMusicPlayMCI) \
  CALLED(OstevranMusicEventPlayMCI) \
  STUB(OstevranMusicStopMCI) \
  STUB(OstevranMusicPlayWav) \
  STUB(OstevranMusicStopWav) \
  STUB(OstevranMusicIsPlayingWav) \
  CALLED(OstevranOggVorbisConstructor) \
  CALLED(OstevranOggVorbisDestructor) \
  STUB(OstevranOggVorbisInit) \
  STUB(OstevranOggVorbisRelease) \
  STUB(OstevranOggVorbisRelease2) \
  STUB(OstevranOggVorbisLoad) \
  STUB(OstevranOggVorbisMove) \
  STUB(OstevranOggVorbisPlay) \
  STUB(OstevranOggVorbisPause) \
  STUB(OstevranOggVorbisChange) \
  STUB(OstevranOggVorbisEventActive) \
  CALLED(OstevranCharConstructor) \
  CALLED(OstevranCharDestructor) \
  STUB(OstevranCharBegin) \
  STUB(OstevranCharEnd) \
  CALLED(OstevranCharEventChar) \
  CALLED(OstevranCharEventImeEndComposition) \
  CALLED(OstevranCharEventImeNotify) \
  STUB(OstevranCharGetString) \
  CALLED(OstevranText2DConstructor) \
  CALLED(OstevranText2DDestructor) \
  CALLED(OstevranText2DInitFont) \
  STUB(OstevranText2DDraw) \
  CALLED(OstevranText2DDrawVaList) \
  CALLED(OstevranText2DBegin) \
  CALLED(OstevranText2DEnd) \
  STUB(OstevranText2DLPD3DXFONT) \
  STUB(OstevranText3DConstructor) \
  STUB(OstevranText3DDestructor) \
  STUB(OstevranText3DInitFont) \
  STUB(OstevranText3DDraw) \
  STUB(OstevranTextureConstructor) \
  STUB(OstevranTextureDestructor) \
  STUB(OstevranTextureRead) \
  STUB(OstevranTextureReadNonCode) \
  STUB(OstevranTextureCreateOffscreen) \
  STUB(OstevranTextureCreateOffscreen2) \
  STUB(OstevranTextureCreateMipMap) \
  STUB(OstevranTextureReadMipMap) \
  STUB(OstevranTextureBeginRenderTexture) \
  STUB(OstevranTextureBeginRenderTextureDepth) \
  STUB(OstevranTextureEndRenderTexture) \
  STUB(OstevranTextureLPDIRECT3DTEXTURE9) \
  STUB(OstevranTextureLPLPDIRECT3DTEXTURE9) \
  STUB(OstevranVertexConstructor) \
  STUB(OstevranVertexConstructor2) \
  STUB(OstevranVertexDestructor) \
  STUB(OstevranVertexInit) \
  STUB(OstevranVertexSet) \
  STUB(OstevranVertexCreateVertexBuffer) \
  STUB(OstevranVertexCreateIndexBuffer) \
  STUB(OstevranVertexDrawPrimitive) \
  STUB(OstevranVertexLPD3DVERTEX) \
  STUB(OstevranVertex2Constructor) \
  STUB(OstevranVertex2Constructor2) \
  STUB(OstevranVertex2Destructor) \
  STUB(OstevranVertex2Init) \
  STUB(OstevranVertex2Set) \
  STUB(OstevranVertex2CreateVertexBuffer) \
  STUB(OstevranVertex2CreateIndexBuffer) \
  STUB(OstevranVertex2DrawPrimitive) \
  STUB(OstevranVertex2LPD3DVERTEX2) \
  STUB(OstevranLVertexConstructor) \
  STUB(OstevranLVertexConstructor2) \
  STUB(OstevranLVertexDestructor) \
  STUB(OstevranLVertexInit) \
  STUB(OstevranLVertexSet) \
  STUB(OstevranLVertexCreateVertexBuffer) \
  STUB(OstevranLVertexCreateIndexBuffer) \
  STUB(OstevranLVertexDrawPrimitive) \
  STUB(OstevranLVertexLPD3DLVERTEX) \
  STUB(OstevranLVertex2Constructor) \
  STUB(OstevranLVertex2Constructor2) \
  STUB(OstevranLVertex2Destructor) \
  STUB(OstevranLVertex2Init) \
  STUB(OstevranLVertex2Set) \
  STUB(OstevranLVertex2CreateVertexBuffer) \
  STUB(OstevranLVertex2CreateIndexBuffer) \
  STUB(OstevranLVertex2DrawPrimitive) \
  STUB(OstevranLVertex2LPD3DLVERTEX2) \
  STUB(OstevranTLVertexConstructor) \
  STUB(OstevranTLVertexConstructor2) \
  STUB(OstevranTLVertexDestructor) \
  STUB(OstevranTLVertexInit) \
  STUB(OstevranTLVertexSet) \
  STUB(OstevranTLVertexCreateVertexBuffer) \
  STUB(OstevranTLVertexCreateIndexBuffer) \
  STUB(OstevranTLVertexDrawPrimitive) \
  STUB(OstevranTLVertexLPD3DTLVERTEX) \
  STUB(OstevranPVertexConstructor) \
  STUB(OstevranPVertexConstructor2) \
  STUB(OstevranPVertexDestructor) \
  STUB(OstevranPVertexInit) \
  STUB(OstevranPVertexSet) \
  STUB(OstevranPVertexCreateVertexBuffer) \
  STUB(OstevranPVertexCreateIndexBuffer) \
  STUB(OstevranPVertexDrawPrimitive) \
  STUB(OstevranPVertexLPD3DPVERTEX) \
  STUB(OstevranXFileConstructor) \
  STUB(OstevranXFileDestructor) \
  STUB(OstevranXFileLoad) \
  STUB(OstevranXFileDraw) \
  STUB(OstevranXFileDraw2) \
  STUB(OstevranXFileDraw3) \
  STUB(OstevranXFileDrawAlpha) \
  STUB(OstevranXFileDrawShadow) \
  STUB(OstevranXFileGetMeshRadius) \
  STUB(OstevranXFileSetScaling) \
  STUB(OstevranXFileSetScaling2) \
  STUB(OstevranD3DXColorAdd) \
  STUB(OstevranD3DXColorAdjustContrast) \
  STUB(OstevranD3DXColorAdjustSaturation) \
  STUB(OstevranD3DXColorLerp) \
  STUB(OstevranD3DXColorModulate) \
  STUB(OstevranD3DXColorNegative) \
  STUB(OstevranD3DXColorScale) \
  STUB(OstevranD3DXColorSubtract) \
  STUB(OstevranD3DXCreateMatrixStack) \
  STUB(OstevranD3DXFloat16To32Array) \
  STUB(OstevranD3DXFloat32To16Array) \
  STUB(OstevranD3DXFresnelTerm) \
  STUB(OstevranD3DXMatrixAffineTransformation) \
  STUB(OstevranD3DXMatrixAffineTransformation2D) \
  STUB(OstevranD3DXMatrixDeterminant) \
  STUB(OstevranD3DXMatrixIdentity) \
  STUB(OstevranD3DXMatrixInverse) \
  STUB(OstevranD3DXMatrixIsIdentity) \
  STUB(OstevranD3DXMatrixLookAtLH) \
  STUB(OstevranD3DXMatrixLookAtRH) \
  STUB(OstevranD3DXMatrixMultiply) \
  STUB(OstevranD3DXMatrixMultiplyTranspose) \
  STUB(OstevranD3DXMatrixOrthoLH) \
  STUB(OstevranD3DXMatrixOrthoOffCenterLH) \
  STUB(OstevranD3DXMatrixOrthoOffCenterRH) \
  STUB(OstevranD3DXMatrixOrthoRH) \
  STUB(OstevranD3DXMatrixPerspectiveFovLH) \
  STUB(OstevranD3DXMatrixPerspectiveFovRH) \
  STUB(OstevranD3DXMatrixPerspectiveLH) \
  STUB(OstevranD3DXMatrixPerspectiveOffCenterLH) \
  STUB(OstevranD3DXMatrixPerspectiveOffCenterRH) \
  STUB(OstevranD3DXMatrixPerspectiveRH) \
  STUB(OstevranD3DXMatrixReflect) \
  STUB(OstevranD3DXMatrixRotationAxis) \
  STUB(OstevranD3DXMatrixRotationQuaternion) \
  STUB(OstevranD3DXMatrixRotationX) \
  STUB(OstevranD3DXMatrixRotationY) \
  STUB(OstevranD3DXMatrixRotationYawPitchRoll) \
  STUB(OstevranD3DXMatrixRotationZ) \
  STUB(OstevranD3DXMatrixScaling) \
  STUB(OstevranD3DXMatrixShadow) \
  STUB(OstevranD3DXMatrixTransformation) \
  STUB(OstevranD3DXMatrixTransformation2D) \
  STUB(OstevranD3DXMatrixTranslation) \
  STUB(OstevranD3DXMatrixTranspose) \
  STUB(OstevranD3DXPlaneDot) \
  STUB(OstevranD3DXPlaneDotCoord) \
  STUB(OstevranD3DXPlaneDotNormal) \
  STUB(OstevranD3DXPlaneFromPointNormal) \
  STUB(OstevranD3DXPlaneFromPoints) \
  STUB(OstevranD3DXPlaneIntersectLine) \
  STUB(OstevranD3DXPlaneNormalize) \
  STUB(OstevranD3DXPlaneScale) \
  STUB(OstevranD3DXPlaneTransform) \
  STUB(OstevranD3DXPlaneTransformArray) \
  STUB(OstevranD3DXQuaternionBaryCentric) \
  STUB(OstevranD3DXQuaternionConjugate) \
  STUB(OstevranD3DXQuaternionDot) \
  STUB(OstevranD3DXQuaternionExp) \
  STUB(OstevranD3DXQuaternionIdentity) \
  STUB(OstevranD3DXQuaternionInverse) \
  STUB(OstevranD3DXQuaternionIsIdentity) \
  STUB(OstevranD3DXQuaternionLength) \
  STUB(OstevranD3DXQuaternionLengthSq) \
  STUB(OstevranD3DXQuaternionLn) \
  STUB(OstevranD3DXQuaternionMultiply) \
  STUB(OstevranD3DXQuaternionNormalize) \
  STUB(OstevranD3DXQuaternionRotationAxis) \
  STUB(OstevranD3DXQuaternionRotationMatrix) \
  STUB(OstevranD3DXQuaternionRotationYawPitchRoll) \
  STUB(OstevranD3DXQuaternionSlerp) \
  STUB(OstevranD3DXQuaternionSquad) \
  STUB(OstevranD3DXQuaternionSquadSetup) \
  STUB(OstevranD3DXQuaternionToAxisAngle) \
  STUB(OstevranD3DXSHAdd) \
  STUB(OstevranD3DXSHDot) \
  STUB(OstevranD3DXSHEvalConeLight) \
  STUB(OstevranD3DXSHEvalDirection) \
  STUB(OstevranD3DXSHEvalDirectionalLight) \
  STUB(OstevranD3DXSHEvalHemisphereLight) \
  STUB(OstevranD3DXSHEvalSphericalLight) \
  STUB(OstevranD3DXSHProjectCubeMap) \
  STUB(OstevranD3DXSHRotate) \
  STUB(OstevranD3DXSHRotateZ) \
  STUB(OstevranD3DXSHScale) \
  STUB(OstevranD3DXVec2Add) \
  STUB(OstevranD3DXVec2BaryCentric) \
  STUB(OstevranD3DXVec2CatmullRom) \
  STUB(OstevranD3DXVec2CCW) \
  STUB(OstevranD3DXVec2Dot) \
  STUB(OstevranD3DXVec2Hermite) \
  STUB(OstevranD3DXVec2Length) \
  STUB(OstevranD3DXVec2LengthSq) \
  STUB(OstevranD3DXVec2Lerp) \
  STUB(OstevranD3DXVec2Maximize) \
  STUB(OstevranD3DXVec2Minimize) \
  STUB(OstevranD3DXVec2Normalize) \
  STUB(OstevranD3DXVec2Scale) \
  STUB(OstevranD3DXVec2Subtract) \
  STUB(OstevranD3DXVec2Transform) \
  STUB(OstevranD3DXVec2TransformArray) \
  STUB(OstevranD3DXVec2TransformCoord) \
  STUB(OstevranD3DXVec2TransformCoordArray) \
  STUB(OstevranD3DXVec2TransformNormal) \
  STUB(OstevranD3DXVec2TransformNormalArray) \
  STUB(OstevranD3DXVec3Add) \
  STUB(OstevranD3DXVec3BaryCentric) \
  STUB(OstevranD3DXVec3CatmullRom) \
  STUB(OstevranD3DXVec3Cross) \
  STUB(OstevranD3DXVec3Dot) \
  STUB(OstevranD3DXVec3Hermite) \
  STUB(OstevranD3DXVec3Length) \
  STUB(OstevranD3DXVec3LengthSq) \
  STUB(OstevranD3DXVec3Lerp) \
  STUB(OstevranD3DXVec3Maximize) \
  STUB(OstevranD3DXVec3Minimize) \
  STUB(OstevranD3DXVec3Normalize) \
  STUB(OstevranD3DXVec3Project) \
  STUB(OstevranD3DXVec3ProjectArray) \
  STUB(OstevranD3DXVec3Scale) \
  STUB(OstevranD3DXVec3Subtract) \
  STUB(OstevranD3DXVec3Transform) \
  STUB(OstevranD3DXVec3TransformArray) \
  STUB(OstevranD3DXVec3TransformCoord) \
  STUB(OstevranD3DXVec3TransformCoordArray) \
  STUB(OstevranD3DXVec3TransformNormal) \
  STUB(OstevranD3DXVec3TransformNormalArray) \
  STUB(OstevranD3DXVec3Unproject) \
  STUB(OstevranD3DXVec3UnprojectArray) \
  STUB(OstevranD3DXVec4Add) \
  STUB(OstevranD3DXVec4BaryCentric) \
  STUB(OstevranD3DXVec4CatmullRom) \
  STUB(OstevranD3DXVec4Cross) \
  STUB(OstevranD3DXVec4Dot) \
  STUB(OstevranD3DXVec4Hermite) \
  STUB(OstevranD3DXVec4Length) \
  STUB(OstevranD3DXVec4LengthSq) \
  STUB(OstevranD3DXVec4Lerp) \
  STUB(OstevranD3DXVec4Maximize) \
  STUB(OstevranD3DXVec4Minimize) \
  STUB(OstevranD3DXVec4Normalize) \
  STUB(OstevranD3DXVec4Scale) \
  STUB(OstevranD3DXVec4Subtract) \
  STUB(OstevranD3DXVec4Transform) \
  STUB(OstevranD3DXVec4TransformArray)

// The called entries: name, result, parameters. A handle is the engine object's address; Constructor and
// Destructor take the address of the caller's handle word.
#define OSTEVRAN_CALLED_SIGNATURES(X)                                                                        \
  X(OstevranErrorConstructor, void,                                                                          \
    (void** handle, int logErrors, const char* errorLog, int appendTrace, const char* traceLog, int trace))  \
  X(OstevranErrorDestructor, void, (void** handle))                                                          \
  X(OstevranErrorMessageBox, int, (void* error, win::HWND owner))                                            \
  X(OstevranErrorSetFileLine, void, (void* error, const char* file, int line, int flag))                    \
  X(OstevranErrorSetErrMsgVaList, int, (void* error, const char* format, va_list args))                     \
  X(OstevranErrorIsString, bool, (void* error))                                                              \
  X(OstevranFormatConstructor, void, (void** handle))                                                        \
  X(OstevranFormatDestructor, void, (void** handle))                                                         \
  X(OstevranFormatInit, int,                                                                                 \
    (void* format, win::WNDPROC procedure, void* instance, int showCommand, const char* className,          \
     int option1, int option2, const char* configPath, uint8_t pacing, uint8_t windowed, int width,          \
     int height, int option3, int option4, uint16_t* word))                                                  \
  X(OstevranFormatRelease, int, (void* format))                                                              \
  X(OstevranFormatSleep, void, (void* format, uint32_t milliseconds))                                        \
  X(OstevranFormatEventClose, void, (void* format))                                                          \
  X(OstevranFormatEventIsActive, int, (void* format, bool active))                                           \
  X(OstevranFormatEventResolution, void,                                                                     \
    (void* format, win::HWND window, uint32_t message, win::WPARAM wParam, win::LPARAM lParam))              \
  X(OstevranFormatSetDesktopRect, void, (void* format))                                                      \
  X(OstevranFormatGetFlags, uint32_t, (void* format))                                                        \
  X(OstevranFormatIsWindowed, bool, (void* format))                                                          \
  X(OstevranFormatIsActive, bool, (void* format))                                                            \
  X(OstevranFormatGetHWND, win::HWND, (void* format))                                                        \
  X(OstevranFormatSetFPS, void, (void* format, int framesPerSecond))                                         \
  X(OstevranFormatGetFlameTime, uint32_t, (void* format))                                                    \
  X(OstevranFormatGetLPDIRECT3DDEVICE9, d3d::Device*, (void* format))                                        \
  X(OstevranFormatGet_pConfig, void*, (void* format))                                                        \
  X(OstevranFormatCaptureScreen, int, (void* format))                                                        \
  X(OstevranFormatTrackPopupMenu, void, (void* format, win::HWND window, win::LPARAM position))              \
  X(OstevranFormatConfigSetKeyAndJoy, void, (void* config, int keyIndex, int joyIndex))                      \
  X(OstevranFilePackConstructor, void, (void** handle, int flags))                                           \
  X(OstevranFilePackDestructor, void, (void** handle))                                                       \
  X(OstevranInputConstructor, void, (void** handle))                                                         \
  X(OstevranInputDestructor, void, (void** handle))                                                          \
  X(OstevranInputGetKeyIndex, int, (void* input))                                                            \
  X(OstevranInputGetJoyIndex, int, (void* input))                                                            \
  X(OstevranMusicConstructor, void, (void** handle))                                                         \
  X(OstevranMusicDestructor, void, (void** handle))                                                          \
  X(OstevranMusicEventPlayMCI, void, (void* music, win::HWND window, win::WPARAM wParam))                    \
  X(OstevranOggVorbisConstructor, void, (void** handle, int flags))                                          \
  X(OstevranOggVorbisDestructor, void, (void** handle))                                                      \
  X(OstevranCharConstructor, void, (void** handle))                                                          \
  X(OstevranCharDestructor, void, (void** handle))                                                           \
  X(OstevranCharEventChar, void, (void* character, win::WPARAM wParam, win::LPARAM lParam))                  \
  X(OstevranCharEventImeEndComposition, void, (void* character, win::HWND window))                           \
  X(OstevranCharEventImeNotify, void, (void* character))                                                     \
  X(OstevranText2DConstructor, void, (void** handle))                                                        \
  X(OstevranText2DDestructor, void, (void** handle))                                                         \
  X(OstevranText2DInitFont, int, (void* text, d3d::Device* device, int height, int weight, const char* face)) \
  X(OstevranText2DDrawVaList, int,                                                                           \
    (void* text, int x, int y, uint32_t argb, const char* format, va_list args))                             \
  X(OstevranText2DBegin, int, (void* text, int flags))                                                       \
  X(OstevranText2DEnd, int, (void* text))

namespace ostevran {

// Turns a name into its string literal followed by a comma. It is passed for both kinds, so every
// entry gets a name, and the trailing comma after the last name is allowed in a brace initialiser.
#define OSTEVRAN_NAME(name) #name,
// The names in list order, as string_views over the literals, fixed at 394 elements. A list with
// more names does not compile, while one with fewer leaves the last elements value-initialised and
// empty. Example: the first seventeen names are the Alpha2D, Alpha3D and Camera entries, so
// OstevranErrorConstructor sits at index 17.
inline constexpr std::array<std::string_view, 394> kEntryNames = {
    OSTEVRAN_ENTRY_POINTS(OSTEVRAN_NAME, OSTEVRAN_NAME)};
#undef OSTEVRAN_NAME

// The same list as booleans: a called entry becomes true and a stub false, each followed by a
// comma as above. Only this pair of macros differs from the expansion for the names.
#define OSTEVRAN_IS_CALLED(name) true,
#define OSTEVRAN_IS_STUB(name) false,
// Parallel to `kEntryNames`: `kEntryCalled[i]` tells whether the entry named `kEntryNames[i]` is
// called. Index 17 (OstevranErrorConstructor) is true and index 0 (OstevranAlpha2DConstructor) is
// false. The same size rule applies, and any missing elements are false.
inline constexpr std::array<bool, 394> kEntryCalled = {OSTEVRAN_ENTRY_POINTS(OSTEVRAN_IS_CALLED, OSTEVRAN_IS_STUB)};
#undef OSTEVRAN_IS_CALLED
#undef OSTEVRAN_IS_STUB

// The place of a name in the list; the list's size when it is not there.
constexpr size_t EntryIndex(std::string_view name) {
  // A linear search from the front, so a name listed twice gives its first place. The function is
  // constexpr, and its results are stored in constexpr constants below, so every lookup happens at
  // compile time and costs nothing at run time; string_view comparison is constexpr as well.
  for (size_t i = 0; i < kEntryNames.size(); ++i)
    if (kEntryNames[i] == name) return i;
  // The size, 394, is the not-found answer. It is one past the last valid index, so callers must
  // check it before indexing, as the static_assert below does.
  return kEntryNames.size();
}

// For each called entry: its function type `<name>Fn` and its place `k<name>` in the list.
#define OSTEVRAN_TYPE_AND_PLACE(name, result, parameters)                                    \
  using name##Fn = result(*) parameters;                                                     \
  inline constexpr size_t k##name = EntryIndex(#name);                                       \
  static_assert(k##name < kEntryNames.size() && kEntryCalled[k##name], #name " is not a called entry");
// Expands once per signature. For OstevranErrorConstructor it gives `OstevranErrorConstructorFn`,
// a pointer to a void function taking (void**, int, const char*, int, const char*, int), and
// `kOstevranErrorConstructor` equal to 17. Each parameter list reaches the macro as one argument
// because its commas sit inside parentheses. The static_assert tests the bound first so that `&&`
// stops before `kEntryCalled` is read out of range; a misspelt name or a signature for a STUB
// entry fails there with the name in the message. Calling through a pointer of a different type is
// undefined behaviour, so each signature must match the export exactly.
OSTEVRAN_CALLED_SIGNATURES(OSTEVRAN_TYPE_AND_PLACE)
#undef OSTEVRAN_TYPE_AND_PLACE

// Every entry marked CALLED has its type above, and no other.
#define OSTEVRAN_ONE(name, result, parameters) +1
inline constexpr size_t kCalledEntryCount = 0 OSTEVRAN_CALLED_SIGNATURES(OSTEVRAN_ONE);
#undef OSTEVRAN_ONE
// `kCalledEntryCount` is 0 followed by one `+1` per signature, which makes 48 here, and the
// lambda, called in place, counts the true values of `kEntryCalled`. Each signature already names
// a distinct CALLED entry, since a second signature for the same name would define its `k<name>`
// constant twice. With the two counts equal, no CALLED entry is left without a type. Adding a
// CALLED line without a signature, or removing a signature, makes the counts differ and stops the
// build.
static_assert(kCalledEntryCount == [] {
  // Runs at compile time: a lambda without captures is constexpr when its body allows it, and a
  // loop over a constexpr array is allowed.
  size_t n = 0;
  // Goes over all 394 elements, so any value-initialised trailing element adds nothing, since it
  // is false.
  for (bool called : kEntryCalled) n += called ? 1 : 0;
  return n;
}());

}  // namespace ostevran
