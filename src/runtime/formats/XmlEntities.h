#pragma once

#include "runtime/Result.h"

#include <QByteArray>

namespace qm {

/// Replaces the references to the internal entities that a document's DOCTYPE declares. References
/// to external entities are left as text. Cycles and results beyond the cap are refused.
Result<QByteArray> expandXmlEntities(const QByteArray& document);

} // namespace qm
