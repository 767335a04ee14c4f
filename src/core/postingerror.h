#pragma once

#include "db/error.h"

#include <QString>

#include <utility>

namespace velto::core {

// A posting step that failed. The message is the cause the user reads
// first (a refusal such as "Nedovoljna količina artikla …", or the
// database's own text); step() names the step that failed ("Greška kod
// knjiženja nabave"). A window that began the transaction rolls it back,
// shows the message and then db::failedTransactionMessage.
class PostingError : public Error
{
public:
    PostingError(QString step, QString cause, QString detail = {})
        : Error(std::move(cause), std::move(detail)), m_step(std::move(step))
    {
    }

    const QString &step() const { return m_step; }

private:
    QString m_step;
};

// Runs one posting step: an Error from inside it leaves as a PostingError
// of this step that keeps the innermost cause, so that the user reads what
// went wrong rather than which routine noticed it.
template <typename Body>
decltype(auto) postingStep(const QString &step, Body &&body)
{
    try {
        return std::forward<Body>(body)();
    } catch (const PostingError &e) {
        throw PostingError(step, e.message(), e.detail());
    } catch (const Error &e) {
        throw PostingError(step, e.message(), e.detail());
    }
}

} // namespace velto::core
