#pragma once
// Nothing typed is lost: while the open label is unsaved, its journal (files/RecoveryJournal)
// is kept a short while after the last edit, and at the next start a journal left by an
// instance that no longer runs is offered back.
#include <QString>

// Start-up, after a new label was made: asks, journal by journal, whether to restore a label
// an instance that no longer runs left unsaved. Yes puts it into the window as an unsaved
// label and makes its journal this instance's; No removes it. True when a label was restored.
bool OfferRecovery();

// From the end of start-up on: the journal follows the open label, written a while after each
// edit of it (a text, the working style, the picture) and removed when it is saved.
void StartRecoveryJournal();
// The exit check lets the program end: the journal and its lock go.
void EndRecoveryJournal();
// The program's event loop ended without the exit check: a saved label leaves nothing, an
// unsaved one its journal for the next start.
void LeaveRecoveryJournal();
// Stops following and leaves the files as a killed instance leaves them (a test's next case
// starts as a fresh program).
void StopRecoveryJournal();

// The journal of this instance; empty while none was written.
QString RecoveryJournalPath();
// The wait after the last edit, and the longest a run of edits may hold the journal back, in
// milliseconds (2000 and 10000; tests shorten them).
void SetRecoveryDelays(int afterEdit, int longest);
