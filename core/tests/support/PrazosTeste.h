#pragma once
// The bounds of the tests' waits. A wait ends on what it waits for (an event
// delivered, a window shown, a child process ended); its bound only stops a
// hang, so it is generous: a machine busy with a build beside the tests
// takes seconds, under the sanitizers, for what a quiet one does in
// milliseconds.
namespace PrazosTeste {
// Something that comes inside the test's process: a database event, a job
// on another thread, a window's timer.
constexpr int kEsperaMs = 30000;
// A child process's whole run: a server or a program started, at work, ended.
constexpr int kProcessoMs = 120000;
}
