// The test Demonstration comes with the run-protocol tests.
