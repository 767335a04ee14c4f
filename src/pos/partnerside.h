#pragma once

namespace velto::pos {

// Whose cards, lists and payments: the customers' or the suppliers'.
enum class Partneri { Kupci, Dobavljaci };

} // namespace velto::pos
