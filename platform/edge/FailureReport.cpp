/*
 * Rethrows the exception being handled to sort it by type, and gives the message and code to
 * report for it.
 */
#include "platform/edge/FailureReport.h"

#include <new>
#include <stdexcept>
#include <string>

#include "record/Failure.h"

namespace platform {
namespace {

constexpr FailureReport OutOfMemory{u"Out of memory", 0};

// Owns the text that a report points to, because the exception is gone by the time the host reads
// it.
std::u16string lastMessage;

}  // namespace

FailureReport ReportCurrentFailure() noexcept {
  try {
    throw;
  } catch (record::Failure& failure) {
    lastMessage = std::move(failure.message);
    return {lastMessage.c_str(), failure.code};
  } catch (const std::bad_alloc&) {
    return OutOfMemory;
  } catch (const std::length_error&) {
    // A string or container asked to grow beyond its limit counts as lack of memory.
    return OutOfMemory;
  } catch (...) {
    return {u"Internal error", 0};
  }
}

}  // namespace platform
