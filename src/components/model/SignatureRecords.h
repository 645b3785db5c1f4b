#pragma once

#include <QStringList>

class CategoryLine;

/// The `vx_diagram` records in which signature lines keep their strokes.
///
/// A record belongs to the signature piece whose `p_idata1` names its id. A pasted line names the same record
/// as the line it was copied from; saving or clearing either one leaves the other's signature alone.
namespace SignatureRecords {

/// 1 + the largest id that a record or a signature piece of the open inspection holds: a piece that lost its
/// record must not find a stranger's in its place.
int newDiagramID();
/// Whether more than one signature piece names the id.
bool isShared(int diagramID);

/// Writes the strokes, as point codes with pen-up codes between them, into the line's own record, which it
/// makes when the line has none or shares it. Completeness is counted as reading the record counts it.
/// A list of one code, nothing drawn, writes nothing.
void save(CategoryLine &line, const QStringList &codes);
/// Takes the strokes out of the line's record, or only frees the line from a shared one.
void clear(CategoryLine &line);

} // namespace SignatureRecords
