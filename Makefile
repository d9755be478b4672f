# Conveniences beside ./play and ./test.
.PHONY: play test bench fuzz format
play:
	./play
test:
	./test
bench:
	./bench/run
fuzz:
	./scripts/fuzz.sh
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
