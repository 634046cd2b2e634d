/*
 * Reads a text record's id, which CTextData's field list leaves out.
 */
#include "data/TableRecords.h"

namespace gs {

const std::string& ReadTextId(const RecordCells& r) { return r.Str(0); }

}  // namespace gs
