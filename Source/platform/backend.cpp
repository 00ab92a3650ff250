/*
 * Keeps the process's single active backend in a function-local static slot.
 */
#include "platform/backend.h"

#include "platform/headless/headless_backend.h"

namespace plat {
namespace {
std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> backend;
  return backend;
}
}  // namespace

Backend& Current() {
  // The slot fills lazily, so a caller that runs before any backend is chosen gets a headless one.
  if (!Slot()) Slot() = std::make_unique<HeadlessBackend>();
  return *Slot();
}

void UseBackend(std::unique_ptr<Backend> backend) { Slot() = std::move(backend); }

}  // namespace plat
