# Runs the compiler on each case of SOURCE (syntax only): case 0 must compile, each other case
# of CASES ("number|expected message") must fail with its message.
function(compile_case Case OutResult OutOutput)
	execute_process(
		COMMAND ${COMPILER} @${FLAGS} -fsyntax-only -DCAS=${Case} ${SOURCE}
		RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
	set(${OutResult} ${Result} PARENT_SCOPE)
	set(${OutOutput} "${Output}" PARENT_SCOPE)
endfunction()

set(Failures "")
compile_case(0 Result Output)
if(NOT Result EQUAL 0)
	string(APPEND Failures "case 0 (the module's forms) does not compile:\n${Output}\n")
endif()
foreach(Entry ${CASES})
	string(REPLACE "|" ";" Parts "${Entry}")
	list(GET Parts 0 Case)
	list(GET Parts 1 Expected)
	compile_case(${Case} Result Output)
	if(Result EQUAL 0)
		string(APPEND Failures "case ${Case} compiles, but must be refused\n")
	elseif(NOT Output MATCHES "${Expected}")
		string(APPEND Failures "case ${Case} is refused without \"${Expected}\":\n${Output}\n")
	endif()
endforeach()
if(Failures)
	message(FATAL_ERROR "${Failures}")
endif()
