// The error object: the source position and message of the pending error, the error log it is written
// to, and the message box that shows it. It also opens the trace log.
#include <string>

#include "engine/exports.h"
#include "engine/format_text.h"
#include "engine/trace.h"
#include "platform/problem_log.h"
#include "platform/window.h"

namespace {

struct ErrorObject {
  bool logErrors = false;
  std::string errorLog;
  std::string file;
  int line = 0;
  std::string message;
  bool pending = false;
};

ErrorObject* ErrorOf(void* handle) { return static_cast<ErrorObject*>(handle); }

std::string Position(const ErrorObject& e) {
  if (e.file.empty()) return {};
  return e.file + "(" + std::to_string(e.line) + ")";
}

}  // namespace

// logErrors: 1 writes every message into the error log. appendTrace: 0 starts a new trace log, 1 keeps
// what earlier runs wrote. trace: 1 writes the trace log.
OSTEVRAN_EXPORT void OstevranErrorConstructor(void** handle, int logErrors, const char* errorLog, int appendTrace,
                                              const char* traceLog, int trace) {
  if (!handle) return;
  auto* e = new ErrorObject;
  e->logErrors = logErrors != 0 && errorLog;
  e->errorLog = errorLog ? errorLog : "";
  if (trace != 0 && traceLog) engine::OpenTrace(e, traceLog, appendTrace != 0);
  // The game's reports of data files it could not use go to the same log.
  if (e->logErrors) plat::SetErrorLog(e->errorLog);
  *handle = e;
  engine::Trace("OstevranErrorConstructor");
}

OSTEVRAN_EXPORT void OstevranErrorDestructor(void** handle) {
  if (!handle || !*handle) return;
  engine::Trace("OstevranErrorDestructor");
  engine::CloseTrace(*handle);
  if (ErrorOf(*handle)->logErrors) plat::SetErrorLog({});
  delete ErrorOf(*handle);
  *handle = nullptr;
}

OSTEVRAN_EXPORT void OstevranErrorSetFileLine(void* error, const char* file, int line, int) {
  if (!error) return;
  ErrorOf(error)->file = file ? file : "";
  ErrorOf(error)->line = line;
}

OSTEVRAN_EXPORT int OstevranErrorSetErrMsgVaList(void* error, const char* format, va_list args) {
  if (!error || !format) return -1;
  ErrorObject& e = *ErrorOf(error);
  e.message = engine::FormatText(format, args);
  e.pending = true;
  if (e.logErrors) {
    std::string position = Position(e);
    engine::AppendLine(e.errorLog, position.empty() ? e.message : position + ": " + e.message);
  }
  return 0;
}

OSTEVRAN_EXPORT bool OstevranErrorIsString(void* error) { return error && ErrorOf(error)->pending; }

// Shows the pending message, if any, with its source position.
OSTEVRAN_EXPORT int OstevranErrorMessageBox(void* error, win::HWND owner) {
  if (!error || !ErrorOf(error)->pending) return 0;
  const ErrorObject& e = *ErrorOf(error);
  std::string position = Position(e);
  std::string text = position.empty() ? e.message : position + "\n" + e.message;
  return win::MessageBox(owner, text.c_str(), "Error", win::MB_OK | win::MB_ICONERROR);
}
