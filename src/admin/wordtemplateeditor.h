#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextEdit;

namespace velto::admin {

// A document type's template in an editor of the program's own: the
// template is rich text only this program reads and writes as it is meant.
// "Spremi" writes it; closing with changes unsaved asks first.
class WordTemplateEditor : public QDialog
{
    Q_OBJECT
public:
    // An empty template when the file is not there yet.
    WordTemplateEditor(const QString &path, const QString &html, QWidget *parent = nullptr);

    QTextEdit *const textEdit; // Text1
    QPushButton *const saveButton; // Command1
    QPushButton *const closeButton; // Command2

    bool save();

    void done(int result) override;

private:
    QString m_path;
};

} // namespace velto::admin
