#pragma once

namespace audesp::teste {

// For what a process does only once, such as the database client's set-up at its first attach: the
// current test run again in a process of its own, this test program started for that test alone.
// There it returns true, and the test goes on to do its work. Here it returns false once that
// process has ended; the test has then failed with the process's output when the test failed there,
// did not run or the process did not end by itself (a crash). A test starts with
//     if (!audesp::teste::NoProcessoProprio()) return;
// and whatever its fixture did before runs in both processes.
bool NoProcessoProprio();

}  // namespace audesp::teste
