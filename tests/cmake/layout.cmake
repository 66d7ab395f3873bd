# The floors of the viewer's folders: no include runs from a lower floor to a higher one, none in a
# circle. Two small trees that break each rule check that the script refuses them.
set(INCLUDE_GRAPH ${PROJECT_SOURCE_DIR}/scripts/include_graph.py)
add_test(NAME include_floors COMMAND /usr/bin/python3 ${INCLUDE_GRAPH} --quiet --root ${PROJECT_SOURCE_DIR})
foreach(fault upward circle)
  add_test(NAME include_floors_refuses_${fault}
           COMMAND /usr/bin/python3 ${INCLUDE_GRAPH} --quiet --root ${CMAKE_CURRENT_SOURCE_DIR}/layout/${fault})
  set_tests_properties(include_floors_refuses_${fault} PROPERTIES PASS_REGULAR_EXPRESSION "${fault}: ")
endforeach()
