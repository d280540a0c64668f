#pragma once

#include "harness/Harness.h"

#include <gmock/gmock.h>

/// So that failed expectations show these readably.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);

namespace qm {

/// The base fixture. An exception that escapes a handler fails the test.
class AppTest : public testing::Test, public Harness {};

} // namespace qm
