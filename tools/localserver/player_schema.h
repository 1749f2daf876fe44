#pragma once

#include "tools/localserver/sqlite_database.h"

namespace localserver {

// Brings the players database up to the schema this server knows, one transaction per step.
// Throws DatabaseError for a database of a newer schema, which it leaves as it is.
void MigratePlayerSchema(Database& database);

}  // namespace localserver
