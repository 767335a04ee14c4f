#pragma once

#include "db/companylocation.h"

namespace velto {

// The program's empty company at the location, ready to be written: a
// file made from the templates (velto.emp with its detail database from
// det.emp, linked to it), or a database made on the server. Nothing may
// stand there yet; throws velto::Error.
void napraviPraznuBazu(const db::CompanyLocation &location);

} // namespace velto
