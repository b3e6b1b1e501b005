// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The main window's file-open component: holds the settings between runs and shows a
// file dialog only while execute() runs.
class OpenDialog : public QObject {
    Q_OBJECT
public:
    // One entry of the dialog's file-type list.
    struct Filter {
        QString description;
        QString pattern;
        // What the list shows instead of description (pattern), for patterns too many
        // to read; they still filter, and the entry's tool tip has them.
        QString listed = {};
    };

    // Set up for choosing a picture set's list file.
    explicit OpenDialog(QObject *parent = nullptr);

    Filter filter() const { return m_filter; }
    void setFilter(const Filter &filter) { m_filter = filter; }
    // The entry as the dialog lists it: description (pattern).
    QString filterText() const;
    // More entries, listed after the first; the first stays the one chosen at start.
    void addFilter(const Filter &filter) { m_moreFilters.push_back(filter); }
    QStringList filterTexts() const;

    // Folders the dialog's side bar offers besides the current one: the bundled sets'
    // folder, and the user's Pictures folder where the desktop has one.
    QStringList sidebarFolders() const { return m_sidebarFolders; }
    void setBundledSetsFolder(const QString &folder);

    // The absolute path chosen at the last completed run, offered again at the next;
    // empty before the first.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // Runs the dialog modally over parent, starting in the current directory with the
    // file type of filterTexts() at type chosen. A typed name is taken whether or not
    // such a file exists. On a choice, fileName becomes its absolute path and its
    // folder the current directory, and true is returned; a cancel returns false and
    // changes nothing. Its columns fit what they list (the dialog grows for them).
    bool execute(QWidget *parent, int type = 0);

Q_SIGNALS:
    // Just before the dialog (named objectName() + "Dialog") goes modal.
    void dialogShown(QFileDialog *dialog);

private:
    Filter m_filter;
    QList<Filter> m_moreFilters;
    QString m_fileName;
    QStringList m_sidebarFolders;
};
