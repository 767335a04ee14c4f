#pragma once

namespace velto::ledgers {

// Whose cards, lists and payments: the customers' or the suppliers'.
enum class Partneri { Kupci, Dobavljaci };

} // namespace velto::ledgers
