#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace velto::admin {

// "Tekst izjave": the statement text that reports print, the one row of
// IZJAVA. The text is written as the window closes, by "Prihvati" or by
// its close box.
class StatementTextWindow : public QDialog
{
    Q_OBJECT
public:
    explicit StatementTextWindow(QWidget *parent = nullptr);

    void done(int result) override;

private:
    QPlainTextEdit *m_text;
    QString m_read; // as it was read; nothing is written when unchanged
    bool m_loaded = false;
};

} // namespace velto::admin
