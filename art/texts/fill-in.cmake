# Copies one help text into the bundle with the product web page address filled in.
# Run as: cmake -DIN=source.txt -DOUT=bundle.txt -DGLIMMERPAGE_WEB_ADDRESS=address -P fill-in.cmake
configure_file(${IN} ${OUT} @ONLY)
