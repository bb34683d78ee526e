#pragma once

#include <QMap>
#include <QPointer>
#include <QVector>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace Gate {

// What the operator sees of a page: one entry per input or display widget, keyed by its path of
// object names below the page ("groupBox/lineEdit_Name", unnamed widgets by class and position).
// Values carry their kind as a prefix ("label:", "edit:", "combo:", ...).
using Snapshot = QMap<QString, QString>;
Snapshot snapshot(const QWidget *page);

// Every text a widget below root shows (labels, edits, combo items, item views), for bound checks.
QStringList shownTexts(const QWidget *root);

// The texts an operator can see now below root: visible widgets only, with the headers of item
// views and the window titles of visible dialogs; for the check that no text key shows.
QStringList visibleTexts(const QWidget *root);
// The text keys ("K1234_...", "ugm_authdisp....") found anywhere within the texts.
QStringList keysIn(const QStringList &texts);
// The inputs below root an operator can use now (visible and enabled) that have no name a screen
// reader could say: no accessible name and no text of their own. Listed by path.
QStringList unnamedInputs(const QWidget *root);

// Where below root (root included) `secret` can be seen or heard: any widget's text, tool tip,
// status tip, accessible name or description. A line edit that hides what it holds (password
// echo) may hold it. Listed by path.
QStringList secretSightings(const QWidget *root, const QString &secret);

// The buttons of the page that act on what it loaded: all but Refresh and the live preview's own
// (guarded, since a click may delete others).
QVector<QPointer<QAbstractButton>> actionButtons(QWidget *page);

// The page's save button: the one enabled button whose object name is, ignoring case,
// "btn_save", "btnSave", "button_save", "pushButton_save" or "ptn_save". Null when the page has
// none, or more than one.
QAbstractButton *saveButton(QWidget *page);

// The page's refresh button: a button whose object name holds "fresh" ("btnRefresh", "btnFresh",
// any case). Null when there is none.
QAbstractButton *refreshButton(QWidget *page);

// A text key of the dictionary ("K0645_SaveFailed"): what a page shows for a message of its own,
// as opposed to data the device sent.
bool isTextKey(const QString &text);
// A key that reports success ("K0646_SaveSuccess", "K2354_Success", ...).
bool isSuccessKey(const QString &text);

// The entries of `after` that show something other than the `allowed` snapshots do; labels may
// also show a message (a text key) instead. Lists "path: value" for failure messages.
QStringList changedEntries(const Snapshot &after, const QVector<Snapshot> &allowed);

} // namespace Gate
