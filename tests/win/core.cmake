list(APPEND ZQ_SOURCES window_test.cpp frame_tracking_test.cpp toplevel_observer_test.cpp window_destroyed_test.cpp)
